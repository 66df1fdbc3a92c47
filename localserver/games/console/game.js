// Bridge Console: a button for every bridge command, with what the app answers.
const GROUPS = [
  ['Save and account', '#3aa9ff', [
    'getstorage', 'uploadstorage?common={}', 'selectstorage?server=true', 'login', 'bindfacebook', 'bindapple']],
  ['Coins and ads', '#ffd23f', [
    'getbagdata', 'costbriskocoin?briskocoin=1', 'isrewardready', 'playreward?placement=console', 'isinterstitialready',
    'playinterstitial?placement=console', 'getadconfig', 'getadusergroup']],
  ['Mail and support', '#ff5277', [
    'pullannouncement', 'pullmail', 'claimmail?mailId=welcome', 'pullcomplainmsg',
    'sendcomplainmsg?msg={"Message":{"Message":"Hello from the console"}}']],
  ['Content', '#5ef2d0', ['isdlcfloderexist?id=sample', 'hasnewdlc?id=sample', 'downloaddlc?id=sample', 'unzipdlc?id=sample']],
  ['Device', '#b69cff', [
    'sendnotification?id=1&delayMs=3000&title=Brisko&message=Hello from the console', 'clearnotifications', 'enablevibrate',
    'disablevibrate', 'vibrate?duration=50', 'likeus?url=https://example.com/&title=brisko', 'rateus?url=com.example.brisko']],
  ['Facts and reports', '#ff9420', [
    'getcomplieversion', 'servertime', 'requestTimestamp?flow=WebviewLoadFinished', 'getrecommendlist',
    'notifyprogress?step=LandLobby&progress=1', 'notifyaction?type=PassLevel', 'sendevent?type=gameEvent&bi={}',
    'crashlytics?msg=A test from the console']],
  ['Leaving', '#dff0ff', ['reload', 'jumptogame?scheme=home', 'backtogamecenter', 'applicationquit']],
];
const REPLIES = `GetStorage UploadStorage Login BindFacebook BindApple GetCompileVersion GetAdConfig ADUserGroup IsRewardReady
  PlayReward IsInterstitialReady PlayInterstitial GetBagData CostBriskoCoin PullAnnouncement PullMail ClaimMail PullComplainMsg
  SendComplainMsg ServerTime RequestTimestamp IsDLCFloderExist HasNewDLC DownloadDLC UnzipDLC GetRecommendList JumpToGame
  ApplicationPause ApplicationQuit OnBackButton ReplacedConflict ProfileConflict`.split(/\s+/);

// Every call that the app has made, as "name(json)". The tests read it.
const received = [];

function print(className, name, text) {
  const entry = element($('log'), 'p', className);
  element(entry, 'b', '', name);
  entry.append(text);
  $('log').scrollTop = $('log').scrollHeight;
}

// Sends "command?key=value&..." as typed; the values need no encoding.
function send(line) {
  const [command, query] = line.split(/\?(.*)/s);
  print('sent', '', line);
  Bridge.send(command, Object.fromEntries(query ? query.split('&').map(pair => pair.split(/=(.*)/s)) : []));
}

for (const name of REPLIES.map(reply => `callback${reply}`)) {
  Bridge.on(name, argument => {
    const text = `(${JSON.stringify(argument) ?? ''})`;
    received.push(name + text);
    print('reply', name, text);
    if (name === 'callbackOnBackButton') Bridge.leave();
    if (name === 'callbackUnzipDLC' && argument.result) showContent(argument.id);
  });
}

// An unpacked package lies beside the page, under assets/<id>/.
async function showContent(id) {
  const reply = await fetch(`assets/${id}/hello.txt`).catch(() => null);
  if (reply?.ok) print('reply', '', await reply.text());
}

for (const [title, colour, lines] of GROUPS) {
  const group = element($('commands'), 'section');
  group.style.setProperty('--colour', colour);
  element(group, 'h2', '', title);
  const buttons = element(group, 'div', 'buttons');
  for (const line of lines) element(buttons, 'button', '', line.split('?')[0]).onclick = () => send(($('line').value = line));
}

$('form').onsubmit = event => {
  event.preventDefault();
  if ($('line').value) send($('line').value);
};

addEventListener('load', () => {
  print('reply', '', 'Press a command, or edit one and send it.');
  Bridge.ready();
});
